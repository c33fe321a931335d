#include "CupsJob.h"

#include "Catalogue.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr int kConfirmQuickPollMs = 10;
constexpr int kConfirmQuickForMs = 1000;
constexpr int kConfirmSlowPollMs = 100;

// Every wait on the connection ends after the deadline instead of retrying.
int GiveUp(http_t*, void*)
{
    return 0;
}

struct HttpCloser
{
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpCloser>;

Connection Connect(std::string& error, double seconds = kCupsAnswerSeconds)
{
    int cancel = 0;
    Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 static_cast<int>(seconds * 1000), &cancel));
    if (!http)
    {
        error = text::Tr("The print service (CUPS) cannot be reached.");
        return http;
    }
    httpSetTimeout(http.get(), seconds, GiveUp, nullptr);
    return http;
}

// What went wrong, with what CUPS said of it when that says more: libcups
// leaves "successful-ok", or the "Success" of an errno of 0, as the last
// error when the failure was not CUPS's answer (a connection that timed out).
std::string LastCupsError(const char* what)
{
    const char* detail = cupsLastErrorString();
    std::string message = what;
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE && detail && *detail &&
        std::strcmp(detail, "successful-ok") != 0 && std::strcmp(detail, "Success") != 0)
        message += std::string(" (") + detail + ")";
    return message;
}

// Cancelling as the program ends waits no longer than this on CUPS.
constexpr double kCancelAtEndSeconds = 1.5;

// The job's state and how many documents CUPS holds for it, as CUPS tells
// them, with why it is in that state; a state of 0 when it does not answer.
struct JobStatus
{
    int state = 0;
    int documents = 0;
    std::string reasons;  // the job-state-reasons keywords, as CUPS names them
    std::string message;  // what the printer last said of the job, if anything
};

// Why CUPS ended a job, in its own words where it has some.
std::string EndedBecause(const JobStatus& status)
{
    std::string why = status.message;
    if (why.empty())
        why = status.reasons;
    return why.empty() ? std::string() : text::Fill(text::Tr("The print service (CUPS) says: {reason}"), {{"reason", why}});
}

JobStatus AskJobStatus(http_t* http, int job)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    std::snprintf(uri, sizeof uri, "ipp://localhost/jobs/%d", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const kWanted[] = {"job-state", "number-of-documents", "job-state-reasons",
                                          "job-printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, kWanted);
    ipp_t* response = cupsDoRequest(http, request, "/");
    JobStatus status;
    if (response)
    {
        if (ipp_attribute_t* attr = ippFindAttribute(response, "job-state", IPP_TAG_ENUM))
            status.state = ippGetInteger(attr, 0);
        if (ipp_attribute_t* attr = ippFindAttribute(response, "number-of-documents", IPP_TAG_INTEGER))
            status.documents = ippGetInteger(attr, 0);
        if (ipp_attribute_t* attr = ippFindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD))
            for (int i = 0; i < ippGetCount(attr); ++i)
                if (const char* reason = ippGetString(attr, i, nullptr); reason && std::strcmp(reason, "none") != 0)
                    status.reasons += (status.reasons.empty() ? "" : ", ") + std::string(reason);
        if (ipp_attribute_t* attr = ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT))
            if (const char* message = ippGetString(attr, 0, nullptr))
                status.message = message;
        ippDelete(response);
    }
    return status;
}

}  // namespace

bool CupsPrinters::Has(const std::string& name) const
{
    for (const std::string& n : names)
        if (strcasecmp(n.c_str(), name.c_str()) == 0)
            return true;
    return false;
}

CupsPrinters FindCupsPrinters()
{
    CupsPrinters found;
    Connection http = Connect(found.error);
    if (!http)
        return found;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http.get(), &dests);
    if (count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
    {
        found.error = LastCupsError(text::Tr("The print service (CUPS) does not answer."));
        return found;
    }
    found.answered = true;
    for (int i = 0; i < count; ++i)
    {
        if (dests[i].instance)
            continue;  // instances are options on a queue, not queues
        found.names.emplace_back(dests[i].name);
        if (dests[i].is_default)
            found.defaultName = dests[i].name;
    }
    cupsFreeDests(count, dests);
    return found;
}

std::string PwgMediaName(double widthMm, double heightMm)
{
    const int w = static_cast<int>(std::lround(widthMm * 100)), h = static_cast<int>(std::lround(heightMm * 100));
    if (const pwg_media_t* media = pwgMediaForSize(std::min(w, h), std::max(w, h)))
        return media->pwg;
    char custom[64];
    std::snprintf(custom, sizeof custom, "custom_%gx%gmm_%gx%gmm", std::min(widthMm, heightMm),
                  std::max(widthMm, heightMm), std::min(widthMm, heightMm), std::max(widthMm, heightMm));
    return custom;
}

CupsJob::CupsJob(CupsJobRequest request)
    : m_request(std::move(request))
    , m_thread([this] { Run(); })
{
}

CupsJob::~CupsJob()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cancel = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CupsJob::GiveDocument(std::vector<char> pdf)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pdf = std::move(pdf);
        m_haveDocument = true;
    }
    m_changed.notify_all();
}

bool CupsJob::AwaitDocument()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_haveDocument || m_cancel; });
    return !m_cancel;
}

bool CupsJob::Finished() const
{
    const Stage stage = m_stage.load();
    return stage == Stage::Printed || stage == Stage::Failed || stage == Stage::Unconfirmed ||
           stage == Stage::Cancelled;
}

bool CupsJob::Cancel()
{
    const Stage stage = m_stage.load();
    if (stage != Stage::Connecting && stage != Stage::Sending && stage != Stage::Confirming)
        return false;
    {
        // Under the lock, so that a job waiting for its page hears it.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cancel = true;
    }
    m_changed.notify_all();
    return true;
}

void CupsJob::CancelAsProgramEnds()
{
    if (!Cancel())
        return;  // over, or the printer's already
    // CUPS may be making the job right now, its answer with the job's id not
    // yet back: the job is in the queue, or soon will be, and would stand
    // there as "incoming" for many minutes. The job's thread cancels it as
    // soon as the id comes; the end waits for that as long as one answer may
    // take, and no longer.
    int job = 0;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::duration<double>(kCupsAnswerSeconds + 0.5),
                           [this] { return m_jobId > 0 || Finished(); });
        job = m_jobId;
    }
    if (job <= 0 || Finished())
        return;
    // On a connection of its own, as the job's thread may be held up in the
    // middle of the page.
    std::string error;
    if (Connection http = Connect(error, kCancelAtEndSeconds))
        cupsCancelJob2(http.get(), m_request.printer.c_str(), job, 0);
}

bool CupsJob::JobMade() const
{
    return m_jobId > 0;
}

std::string CupsJob::Error() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
}

void CupsJob::Fail(const std::string& error)
{
    End(Stage::Failed, error);
}

void CupsJob::End(Stage stage, const std::string& error)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_error = error;
    }
    SetStage(stage);
}

void CupsJob::SetStage(Stage stage)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stage = stage;
    }
    m_changed.notify_all();
}

void CupsJob::WaitForChange(Stage seen, std::chrono::milliseconds most) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, most, [&] { return m_stage.load() != seen; });
}

void CupsJob::Run()
{
    std::string error;
    Connection http = Connect(error);
    if (!http)
        return Fail(error);
    const char* printer = m_request.printer.c_str();
    cups_dest_t* dest = cupsGetNamedDest(http.get(), printer, nullptr);
    if (!dest)
    {
        if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
            return Fail(LastCupsError(text::Tr("The print service (CUPS) does not answer.")));
        return Fail(text::Fill(text::Tr("There is no printer named \"{printer}\"."), {{"printer", m_request.printer}}));
    }
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = !accepting || std::strcmp(accepting, "false") != 0;
    cupsFreeDests(1, dest);
    if (!accepts)
        return Fail(text::Fill(text::Tr("The printer \"{printer}\" is not accepting jobs."), {{"printer", m_request.printer}}));
    if (m_cancel)
        return SetStage(Stage::Cancelled);

    SetStage(Stage::Sending);
    cups_option_t* options = nullptr;
    int count = 0;
    if (!m_request.media.empty())
        count = cupsAddOption("media", m_request.media.c_str(), count, &options);
    const int job = cupsCreateJob(http.get(), printer, m_request.title.c_str(), count, options);
    cupsFreeOptions(count, options);
    if (job <= 0)
        return Fail(LastCupsError(text::Tr("The printer would not take the job.")));
    {
        // Under the lock, so that an end waiting for the id hears it.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobId = job;
    }
    m_changed.notify_all();

    if (!AwaitDocument())
    {
        // Stopped before the page went: the job goes too.
        cupsCancelJob2(http.get(), printer, job, 0);
        return SetStage(Stage::Cancelled);
    }
    bool sent = cupsStartDocument(http.get(), printer, job, "page", CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    constexpr std::size_t kChunk = 64 * 1024;
    for (std::size_t at = 0; sent && at < m_pdf.size() && !m_cancel; at += kChunk)
        sent = cupsWriteRequestData(http.get(), m_pdf.data() + at, std::min(kChunk, m_pdf.size() - at)) ==
               HTTP_STATUS_CONTINUE;
    if (sent && !m_cancel && cupsFinishDocument(http.get(), printer) == IPP_STATUS_OK)
        return Confirm(http.get(), job);

    const std::string why = sent ? LastCupsError(text::Tr("The printer did not confirm the page, so it will not print."))
                                 : LastCupsError(text::Tr("The page could not be sent to the printer, so it will not print."));
    // What CUPS already has of the job goes, on a connection of its own: this
    // one may be the one that broke.
    http.reset();
    if (Connection again = Connect(error))
        cupsCancelJob2(again.get(), printer, job, 0);
    if (m_cancel)
        return SetStage(Stage::Cancelled);
    Fail(why);
}

void CupsJob::Confirm(http_t* http, int job)
{
    // CUPS says it has the page, but that is not proof: libcups reports a
    // document cut off on its way as finished. The job must show the
    // document as CUPS holds it, and not be dropped at once (a filter that
    // fails, a backend that gives up); a job that waits or prints with its
    // page is the printer's business from then on.
    SetStage(Stage::Confirming);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kCupsConfirmSeconds);
    // A local queue finishes a page within some tens to a few hundred
    // milliseconds: ask often for the first second, to learn it as soon as
    // CUPS knows it, then less often, not to keep a slow scheduler busy.
    const auto quickUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(kConfirmQuickForMs);
    bool haveDocument = false;
    bool answered = false;
    for (;;)
    {
        const JobStatus status = AskJobStatus(http, job);
        answered = answered || status.state != 0;
        if (status.state == IPP_JSTATE_ABORTED || status.state == IPP_JSTATE_CANCELED)
        {
            const std::string why = EndedBecause(status);
            return Fail(why.empty() ? std::string(text::Tr("The page was sent to the printer, but it did not print."))
                                        : text::Fill(text::Tr("The page was sent to the printer, but it did not print.\n\n{why}"), {{"why", why}}));
        }
        if (status.state == IPP_JSTATE_COMPLETED)
            break;
        if (m_cancel && status.state != 0)
        {
            // Cancel was pressed while the box still offered it, before the
            // page was shown as the printer's: the page goes, even if CUPS
            // has it whole by now, unless it has printed already.
            std::string error;
            if (Connection again = Connect(error))
                cupsCancelJob2(again.get(), m_request.printer.c_str(), job, 0);
            return SetStage(Stage::Cancelled);
        }
        if (!haveDocument && status.state != 0 && status.documents > 0)
        {
            haveDocument = true;
            SetStage(Stage::HandedOver);
        }
        const bool late = std::chrono::steady_clock::now() >= deadline;
        if (haveDocument && late)
            break;
        if (!haveDocument && late && !answered && !m_cancel)
        {
            // CUPS took the whole page and then said nothing more: whether it
            // holds the page is not known, and it may well print. Cancelling
            // would drop it if CUPS comes back; saying it failed would have
            // the user print it twice.
            return End(Stage::Unconfirmed,
                       text::Tr("The page went to the printer, but the print service (CUPS) stopped answering before it "
                                "showed that it holds the page. The page may still print: look at the printer before "
                                "printing it again."));
        }
        if (!haveDocument && (late || m_cancel))
        {
            // A job without its page would only stand in the queue's way.
            std::string error;
            if (Connection again = Connect(error))
                cupsCancelJob2(again.get(), m_request.printer.c_str(), job, 0);
            if (m_cancel)
                return SetStage(Stage::Cancelled);
            return Fail(text::Tr("The printer did not get the whole page, so it will not print."));
        }
        const bool quick = std::chrono::steady_clock::now() < quickUntil;
        std::this_thread::sleep_for(std::chrono::milliseconds(quick ? kConfirmQuickPollMs : kConfirmSlowPollMs));
    }
    SetStage(Stage::Printed);
}
