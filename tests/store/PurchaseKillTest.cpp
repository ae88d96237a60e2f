// The host app reports purchases on its own thread while the game polls; the process is killed
// at a random moment. After a restart every purchase the host app was told of is delivered once.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "StoreTestSupport.h"
#include "common/LayerMessage.h"
#include "engine/platform/UserDefault.h"
#include "store/LayerCoinStore.h"
#include "stores/ItemCoins.h"

namespace {

class PurchaseKillTest : public store_test::StoreTest {
protected:
    // Runs the game in a child process: a host thread reports pack 1 and writes one byte to
    // `ackFd` after each report returned, while the main thread polls without pause.
    [[noreturn]] void runChild(SceneBase* base, int ackFd)
    {
        engine::UserDefault::openAt(folder.file("settings.db"));
        std::thread hostApp([ackFd] {
            for (int i = 0; i < 100000; ++i) {
                LayerCoinStore::recordPurchase(1, true);
                const char ack = 1;
                if (::write(ackFd, &ack, 1) != 1) {
                    ::_exit(2);
                }
                ::usleep(static_cast<useconds_t>(50 + std::rand() % 150));
            }
        });
        for (int poll = 0; poll < 10000000; ++poll) {
            base->grantPurchases();
            if (poll % 64 == 0) {
                for (LayerMessage* message : childrenOfType<LayerMessage>(base)) {
                    message->removeFromParent();
                }
            }
        }
        ::_exit(3);
    }

    // Delivers whatever is pending; the number of polls it took.
    int drain(SceneBase* base)
    {
        int polls = 0;
        while (LayerCoinStore::hasPendingPurchase(1) && polls < 100000) {
            base->grantPurchases();
            ++polls;
        }
        return polls;
    }
};

TEST_F(PurchaseKillTest, EveryReportedPurchaseIsPaidOnceAfterAKillAtARandomMoment)
{
    SceneBase* base = runBaseScene();
    std::srand(20);
    long long acknowledged = 0;
    for (int round = 0; round < 4; ++round) {
        PurchaseLedger::close();
        engine::UserDefault::destroyInstance();
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            runChild(base, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char ack = 0;
        int acks = 0;
        while (acks < 40 && ::read(pipeFds[0], &ack, 1) == 1) {
            ++acks;
        }
        ::usleep(static_cast<useconds_t>(std::rand() % 20000));
        ::kill(child, SIGKILL);
        while (::read(pipeFds[0], &ack, 1) == 1) {
            ++acks;
        }
        ::close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed: " << status;
        acknowledged += acks;

        restartApp();
        drain(base);
        const long long paid = (ItemCoins::coins() - 5000) / 15000;
        EXPECT_EQ((ItemCoins::coins() - 5000) % 15000, 0);
        // The report running at the kill may have landed or not; nothing else may differ.
        EXPECT_GE(paid, acknowledged) << "round " << round << ": a reported purchase was lost";
        EXPECT_LE(paid, acknowledged + 1) << "round " << round << ": a purchase was paid twice";
        acknowledged = paid;
        EXPECT_EQ(ledger(1), 0);
    }
}

} // namespace
