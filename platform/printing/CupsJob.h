#pragma once

// Private to the platform layer. Talks to CUPS with libcups alone, every
// request under a deadline, so that a scheduler that hangs or a connection
// that breaks is a message within seconds, never a frozen window or a page
// reported as printed that never was.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// How long any one request to CUPS may go unanswered.
inline constexpr double kCupsAnswerSeconds = 5.0;
// Qt's choice of a printer takes several answers; a CUPS that drips them out
// still gets no more than this in all.
inline constexpr double kCupsChoiceMostSeconds = 60.0;
// How long a job that CUPS has taken is watched for being dropped.
inline constexpr double kCupsConfirmSeconds = 3.0;

// The queues CUPS knows and its default; `error` says why it could not tell.
struct CupsPrinters
{
    bool answered = false;
    std::vector<std::string> names;
    std::string defaultName;
    std::string error;

    bool Has(const std::string& name) const;
};
CupsPrinters FindCupsPrinters();

// A job for one queue; its page, as PDF, comes once it is made.
struct CupsJobRequest
{
    std::string printer;
    std::string title;
    std::string media;  // a PWG media name ("iso_a4_210x297mm"); empty: the queue's own
};

// One job on a thread of its own. CUPS makes the job while the page is still
// being drawn, and the page goes once it is given (GiveDocument). Cancel
// stops it until CUPS shows that it holds the whole page; after that the page
// is the printer's.
class CupsJob
{
public:
    enum class Stage
    {
        Connecting,
        Sending,
        Confirming,  // sent; waiting for CUPS to show it holds the page
        HandedOver,  // CUPS holds the page; watching that it is not dropped
        Printed,
        Failed,
        Unconfirmed,  // CUPS took the page and went silent: it may print, or not
        Cancelled,
    };

    explicit CupsJob(CupsJobRequest request);
    ~CupsJob();  // waits for the thread, which every deadline bounds
    CupsJob(const CupsJob&) = delete;
    CupsJob& operator=(const CupsJob&) = delete;

    // The page, as PDF: the job sends it once CUPS has made the job.
    void GiveDocument(std::vector<char> pdf);
    Stage CurrentStage() const { return m_stage.load(); }
    bool Finished() const;
    // False once the page has been handed over: it can no longer be stopped.
    bool Cancel();
    // The program is ending: a job CUPS is still making or receiving is
    // cancelled, on a connection of its own and waiting little on CUPS, as
    // the job's thread may be held up; it would stand in the queue for
    // minutes. A job whose id is not back from CUPS yet is waited for as
    // long as one answer may take (kCupsAnswerSeconds).
    void CancelAsProgramEnds();
    // What went wrong, as the user is told it.
    std::string Error() const;
    // Whether CUPS made the job: a failure before then is a job that could
    // not start; one after it, a job that started and did not print.
    bool JobMade() const;
    // Returns when the stage is no longer `seen`, or after `most`.
    void WaitForChange(Stage seen, std::chrono::milliseconds most) const;

private:
    void Run();
    // Watches a job CUPS has whole for being dropped at once.
    void Confirm(struct _http_s* http, int job);
    void Fail(const std::string& error);
    // Ends the job at `stage` with `error` as what the user is told.
    void End(Stage stage, const std::string& error);
    void SetStage(Stage stage);

    // Waits for the page, or for the job to be cancelled: true for the page.
    bool AwaitDocument();

    CupsJobRequest m_request;
    std::atomic<Stage> m_stage{Stage::Connecting};
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_jobId{0};  // once CUPS has made the job
    mutable std::mutex m_mutex;  // the error, the page, and the changes waiters wait for
    mutable std::condition_variable m_changed;
    std::string m_error;
    std::vector<char> m_pdf;  // once given, the job thread's alone
    bool m_haveDocument = false;
    std::thread m_thread;
};

// The PWG media name for a paper of this size in millimetres.
std::string PwgMediaName(double widthMm, double heightMm);
