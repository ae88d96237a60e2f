// The host app hears, through the bridge and once a run, that the saved game was found damaged and
// moved aside, or that the game cannot save; the log says it too. The director tells it at the
// start of the next frame, whatever thread found it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTestFixture.h"
#include "engine/ServiceTestSupport.h"
#include "engine/base/Clock.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHostBridge.h"
#include "engine/platform/UserDefault.h"

namespace {

using engine::UserDefault;

class SavingTroubleTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        engine::Clock::setFixed(1704164645);
        engine::HostBridge::setCurrent(host);
    }
    void TearDown() override
    {
        UserDefault::destroyInstance();
        engine::HostBridge::setCurrent(nullptr);
        engine::Clock::useSystemClock();
        EngineTest::TearDown();
    }
    // What the host app was told about the saved game, line by line.
    std::vector<std::string> toldHost() const { return host->logLines(); }

    engine_test::ScratchFolder folder;
    std::shared_ptr<engine::RecordingHostBridge> host = std::make_shared<engine::RecordingHostBridge>();
};

TEST_F(SavingTroubleTest, AStoreThatCannotBeWrittenIsToldOnceAtTheNextFrame)
{
    // A file where the store's folder should be: nothing can be made there.
    engine_test::writeFile(folder.file("blocked"), "x");
    engine_test::LogCapture log;
    UserDefault::openAt(folder.file("blocked/settings.db"));
    EXPECT_TRUE(toldHost().empty()) << "not before a frame";
    step(3);
    UserDefault::getInstance()->setIntegerForKey("goldCount", 5);
    step(3);
    ASSERT_EQ(toldHost().size(), 1u);
    EXPECT_EQ(toldHost()[0], "Settings: the game cannot save in \"" + folder.file("blocked/settings.db") +
                                 "\"; its changes are kept in memory until it can");
    const auto lines = log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), toldHost()[0]), 1) << "and the log, once";
}

TEST_F(SavingTroubleTest, ADamagedStoreMovedAsideIsToldOnceAndAStoreThatSavesIsNotToldAtAll)
{
    const std::string path = folder.file("settings.db");
    engine_test::writeFile(path, std::string(8192, '\x5a'));
    UserDefault::openAt(path);
    step(2);
    EXPECT_EQ(toldHost(), std::vector<std::string>{"Settings: the saved game \"" + path +
                                                   "\" was damaged; it was moved aside to \"" + path +
                                                   ".corrupt-20240102-030405\" and what could be read of it was kept"});
    host->clear();
    UserDefault::openAt(path);
    UserDefault::getInstance()->setIntegerForKey("goldCount", 5);
    step(3);
    EXPECT_TRUE(toldHost().empty());
}

// The director never opens the store to ask.
TEST_F(SavingTroubleTest, AFrameWithTheStoreClosedTellsNothingAndOpensNothing)
{
    UserDefault::destroyInstance();
    step(2);
    EXPECT_FALSE(UserDefault::isOpen());
    EXPECT_TRUE(toldHost().empty());
}

} // namespace
