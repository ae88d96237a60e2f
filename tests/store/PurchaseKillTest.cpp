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
#include "stores/ItemInventory.h"

namespace {

class PurchaseKillTest : public store_test::StoreTest {
protected:
    // Runs the game in a child process: a host thread reports coin pack 1 and sale pack 16 in
    // turn and writes the id to `ackFd` after each report returned, while the main thread polls
    // without pause.
    [[noreturn]] void runChild(SceneBase* base, int ackFd)
    {
        engine::UserDefault::openAt(folder.file("settings.db"));
        std::thread hostApp([ackFd] {
            for (int i = 0; i < 100000; ++i) {
                const char ack = i % 3 == 2 ? 16 : 1;
                LayerCoinStore::recordPurchase(ack, true);
                if (::write(ackFd, &ack, 1) != 1) {
                    ::_exit(2);
                }
                ::usleep(static_cast<useconds_t>(50 + std::rand() % 150));
            }
        });
        for (int poll = 0; poll < 10000000; ++poll) {
            base->grantPurchases();
            if (poll % 64 == 0) {
                for (engine::Node* popup : childrenOfType<engine::Layer>(base)) {
                    popup->removeFromParent();
                }
            }
        }
        ::_exit(3);
    }

    // Delivers whatever is pending; the number of polls it took.
    int drain(SceneBase* base)
    {
        int polls = 0;
        while ((LayerCoinStore::hasPendingPurchase(1) || LayerCoinStore::hasPendingPurchase(16)) && polls < 100000) {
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
    // Purchases the host app was told of, per id: pack 1 pays 15000 coins, pack 16 92000 coins
    // and two of each of four boosters.
    long long acknowledged[2] = {0, 0};
    const int coinsAtStart = ItemCoins::coins();
    const int lightningAtStart = ItemInventory::itemCount(kItemLightning);
    const int glowwormsAtStart = ItemInventory::itemCount(kItemGlowworms);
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
            ++acknowledged[ack == 16 ? 1 : 0];
        }
        ::usleep(static_cast<useconds_t>(std::rand() % 20000));
        ::kill(child, SIGKILL);
        while (::read(pipeFds[0], &ack, 1) == 1) {
            ++acknowledged[ack == 16 ? 1 : 0];
        }
        ::close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed: " << status;

        restartApp();
        drain(base);
        const int salePacks = (ItemInventory::itemCount(kItemLightning) - lightningAtStart) / 2;
        EXPECT_EQ(ItemInventory::itemCount(kItemGlowworms) - glowwormsAtStart, 2 * salePacks)
            << "a sale pack was paid in part";
        const long long coinsOfPacks = ItemCoins::coins() - coinsAtStart - 92000LL * salePacks;
        EXPECT_EQ(coinsOfPacks % 15000, 0);
        const long long coinPacks = coinsOfPacks / 15000;
        // The report running at the kill may have landed or not; nothing else may differ.
        const long long extra = coinPacks - acknowledged[0] + salePacks - acknowledged[1];
        EXPECT_GE(coinPacks, acknowledged[0]) << "round " << round << ": a reported coin pack was lost";
        EXPECT_GE(salePacks, acknowledged[1]) << "round " << round << ": a reported sale pack was lost";
        EXPECT_LE(extra, 1) << "round " << round << ": a purchase was paid twice";
        acknowledged[0] = coinPacks;
        acknowledged[1] = salePacks;
        EXPECT_EQ(ledger(1), 0);
        EXPECT_EQ(ledger(16), 0);
    }
}

} // namespace
