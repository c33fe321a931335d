// The desktop portal's colour-scheme answer as each version gives it.
#include "ColourScheme.h"

#include <QDBusVariant>

#include <gtest/gtest.h>

namespace {

QVariant Wrapped(const QVariant& value, int times)
{
    QVariant v = value;
    for (int i = 0; i < times; ++i)
        v = QVariant::fromValue(QDBusVariant(v));
    return v;
}

TEST(ColourScheme, PortalAnswersAsEachVersionWrapsThem)
{
    struct Case
    {
        QVariant value;
        int wraps;  // 1: ReadOne and SettingChanged; 2: Read of Debian 12's portal (1.16)
        bool dark;
    };
    const Case cases[] = {
        {QVariant(1u), 2, true},  {QVariant(1u), 1, true},  {QVariant(0u), 2, false}, {QVariant(2u), 2, false},
        {QVariant(2u), 1, false}, {QVariant(1), 2, true},    // an int from a sloppy portal still reads
        {QVariant(QStringLiteral("1")), 2, false},            // not a number: no preference
        {QVariant(), 2, false},   {QVariant(1u), 6, false},  // nested past reason: ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopColourScheme::PrefersDark(Wrapped(c.value, c.wraps)), c.dark)
            << c.value.toString().toStdString() << " in " << c.wraps << " variants";
}

}  // namespace
