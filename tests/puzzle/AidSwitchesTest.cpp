#include "TestEnv.h"
#include "platform/IniFile.h"
#include "puzzle/AidSwitches.h"

namespace {

class AidSwitchesTest : public ProgramTest {};

// Every aid, one row each: a fresh settings file (or one without the section)
// starts the classic program, and a stored switch is what is read back.
TEST_F(AidSwitchesTest, EveryAidIsOffUntilTurnedOn)
{
    for (const QByteArray& text : {QByteArray(), QByteArray("[DeskTop]\r\nName=Ada\r\n"),
                                   QByteArray("[SolvingAids]\r\n")}) {
        writeSettings(text);
        resetAids();
        loadAids(IniFile(settingsPath()));
        for (int i = 0; i < int(Aid::Count); ++i) {
            SCOPED_TRACE(aidInfo(Aid(i)).key);
            EXPECT_FALSE(aidInfo(Aid(i)).onByDefault);
            EXPECT_FALSE(aidOn(Aid(i))) << text.constData();
        }
    }
    for (int i = 0; i < int(Aid::Count); ++i) {
        SCOPED_TRACE(aidInfo(Aid(i)).key);
        writeSettings("[SolvingAids]\r\n" + QByteArray(aidInfo(Aid(i)).key) + "=1\r\n");
        resetAids();
        loadAids(IniFile(settingsPath()));
        for (int j = 0; j < int(Aid::Count); ++j)
            EXPECT_EQ(aidOn(Aid(j)), i == j) << aidInfo(Aid(j)).key;
    }
}

} // namespace
