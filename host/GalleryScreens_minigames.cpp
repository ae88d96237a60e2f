/*
 * Adds the screens of the magic pair, monkey run, shell floors and treasure express events. Each
 * entry has its event running from the start. A main popup is opened alone, while the help and
 * shop popups go through besideMain, which opens the main one first and then the other on the same
 * scene. The shell dialogs go another way: they are added to the shell floors popup itself, so its
 * pointer is kept in shellFloors between the two steps.
 */
#include "GalleryScreens.h"

#include "GallerySupport.h"
#include "HostApp.h"
#include "common/StringTable.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMagicPairBoard.h"
#include "events/minigames/LayerMagicPairHelp.h"
#include "events/minigames/LayerMagicPairQuit.h"
#include "events/minigames/LayerMagicPairRestart.h"
#include "events/minigames/LayerMagicPairShop.h"
#include "events/minigames/LayerMagicPairWin.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "events/minigames/LayerMonkeyRunHelp.h"
#include "events/minigames/LayerMonkeyRunRestart.h"
#include "events/minigames/LayerMonkeyRunReturn.h"
#include "events/minigames/LayerMonkeyRunShop.h"
#include "events/minigames/LayerShellDialog.h"
#include "events/minigames/LayerShellFloors.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/minigames/LayerTreasureExpressHelp.h"

namespace {

using namespace gallery;

constexpr const char* kGroup = "minigames";
constexpr int kDeliveryFrames = 150;

// The event's main popup, then `Popup` beside it as the popup's buttons open it.
template <typename Main, typename Popup>
Open besideMain(const std::string& mainName, const std::string& name = "")
{
    // Both steps are bound to their names here, while the table is built; only the opening happens
    // later.
    return inOrder({onScene<Main>(mainName), onScene<Popup>(name)});
}

// Written by the first step of a shell dialog entry and read by the second, which is passed
// nothing but the app. It is a plain pointer that does not keep the popup alive, and it is null
// until a shell screen has opened. Each screen runs in a process of its own, so no entry sees
// another's pointer.
LayerShellFloors* shellFloors = nullptr;

} // namespace

void addMiniGameScreens(std::vector<GalleryScreen>& screens)
{
    // The event argument becomes the prepare step; magic_pair_help, for example, gets
    // running(kActivityMagicPair), level 500 and the default 90 frames.
    auto screen = [&](const char* name, const char* title, EActivitiesType event, Open open, int frames = 90) {
        screens.push_back({kGroup, name, title, 500, running(event), open, frames});
    };
    // Looked up once, since every entry that opens the main popup has to give it the same name.
    const std::string pair = stringTableEntry(LayerMagicPair::kNameEntry);
    screen("magic_pair", "Magic pair", kActivityMagicPair, onScene<LayerMagicPair>(pair), 120);
    screen("magic_pair_board", "Magic pair board", kActivityMagicPair,
           besideMain<LayerMagicPair, LayerMagicPairBoard>(pair, stringTableEntry(LayerMagicPairBoard::kNameEntry)), 120);
    screen("magic_pair_help", "Magic pair help", kActivityMagicPair,
           besideMain<LayerMagicPair, LayerMagicPairHelp>(pair, "LayerMagicPairHelp"));
    screen("magic_pair_shop", "Magic pair ticket shop", kActivityMagicPair,
           besideMain<LayerMagicPair, LayerMagicPairShop>(pair, "LayerMagicPairShop"));
    screen("magic_pair_restart", "Magic pair again", kActivityMagicPair,
           besideMain<LayerMagicPair, LayerMagicPairRestart>(pair));
    screen("magic_pair_quit", "Magic pair: leave the board?", kActivityMagicPair,
           besideMain<LayerMagicPair, LayerMagicPairQuit>(pair, "LayerMagicPairQuit"));
    screen("magic_pair_win", "Magic pair won", kActivityMagicPair,
           besideMain<LayerMagicPair, LayerMagicPairWin>(pair, "LayerMagicPairWin"));
    // No popup is opened by this step: purchase 26 is reported while the event runs, and the
    // picture is taken 150 frames later.
    screen("ticket_pack_bought", "Ticket pack bought", kActivityMagicPair, bought({26}), kDeliveryFrames);

    const std::string run = stringTableEntry(LayerMonkeyRun::kNameEntry);
    screen("monkey_run", "Monkey run", kActivityMonkeyRun, onScene<LayerMonkeyRun>(run), 120);
    screen("monkey_run_help", "Monkey run help", kActivityMonkeyRun,
           besideMain<LayerMonkeyRun, LayerMonkeyRunHelp>(run, "LayerMagicPairHelp"));
    screen("monkey_run_shop", "Monkey run ticket shop", kActivityMonkeyRun,
           besideMain<LayerMonkeyRun, LayerMonkeyRunShop>(run, "LayerMagicPairShop"));
    screen("monkey_run_restart", "Monkey run again", kActivityMonkeyRun,
           besideMain<LayerMonkeyRun, LayerMonkeyRunRestart>(run));
    screen("monkey_run_return", "Monkey run: back on the map", kActivityMonkeyRun, onScene<LayerMonkeyRunReturn>());

    screen("shell_floors", "Shell floors", kActivityShellFloors, [](HostApp&) {
        shellFloors = LayerShellFloors::create();
        add(shellFloors);
    }, 120);
    // What sets the three shell dialogs apart: picture name, title and kind. The loop below makes
    // an entry from each.
    struct Dialog {
        const char* name;
        const char* title;
        int kind;
    };
    for (const Dialog& dialog : {Dialog{"shell_give_up", "Shell floors: give up?", LayerShellDialog::kGiveUp},
                                 Dialog{"shell_collect", "Shell floors: collect?", LayerShellDialog::kCollect},
                                 Dialog{"shell_rewards", "Shell floors rewards", LayerShellDialog::kRewards}}) {
        // Copied out for the capture: the step runs long after the loop, when dialog and the list
        // it refers to are gone.
        const int kind = dialog.kind;
        screen(dialog.name, dialog.title, kActivityShellFloors, inOrder({[](HostApp&) {
                                                                              // Kept for the next step, which needs the popup both
                                                                              // to create the dialog and as its parent.
                                                                              shellFloors = LayerShellFloors::create();
                                                                              add(shellFloors);
                                                                          },
                                                                          [kind](HostApp&) {
                                                                              // Nothing is added if the popup could not be
                                                                              // created.
                                                                              if (shellFloors != nullptr) {
                                                                                  // kRewards gets the node name ui_shell_reward;
                                                                                  // kGiveUp and kCollect share ui_shell_quit.
                                                                                  add(LayerShellDialog::create(shellFloors, kind),
                                                                                      kind == LayerShellDialog::kRewards ? "ui_shell_reward" : "ui_shell_quit",
                                                                                      1, shellFloors);
                                                                              }
                                                                          }}));
    }

    const std::string express = stringTableEntry(LayerTreasureExpress::kNameEntry);
    screen("treasure_express", "Treasure express", kActivityTreasureExpress, onScene<LayerTreasureExpress>(express),
           120);
    screen("treasure_express_help", "Treasure express help", kActivityTreasureExpress,
           besideMain<LayerTreasureExpress, LayerTreasureExpressHelp>(express, "LayerSaleTreasureExpressHelp"));
    screen("treasure_express_bought", "Treasure express sale bought", kActivityTreasureExpress, bought({32}),
           kDeliveryFrames);
}
