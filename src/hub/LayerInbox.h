#pragma once

#include <vector>

#include "stores/PopupLayer.h"

namespace engine::ui {
class ScrollView;
class Text;
} // namespace engine::ui

class ItemInboxMail;

// The inbox: reward mails other features send the player (the tournament's prize for a place),
// and the popup that lists them, where a mail's coins are claimed and a claimed mail deleted.
//
// Saved: "inbox_mails", four decimal integers a mail (place, coins, claimed 0 or 1, time) joined
// by "*", in the order the mails came. Every change posts "mail_changed".
class LayerInbox : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerInbox)

    static constexpr const char* kMailChangedNotice = "mail_changed";
    // A claimed mail goes a month after its time (31 days less a second).
    static constexpr int kClaimedKeptSeconds = 2678399;

    struct Mail {
        int place = 0;
        int coins = 0;
        bool claimed = false;
        int time = 0; // game-clock seconds, stamped by the sender
        bool operator==(const Mail& other) const
        {
            return place == other.place && coins == other.coins && claimed == other.claimed && time == other.time;
        }
    };

    // The mails in memory; reloaded from the store while empty.
    static std::vector<Mail> mails;

    static void addMail(int place, int coins, int time);
    // Unclaimed mails.
    static int mailCount();
    // A mail of zeros for an index out of range.
    static Mail mailAt(int index);
    // Removes the first mail equal to the one at the index; saves and posts in any case.
    static void removeMail(int index);
    static void saveMails();
    static void loadMails();
    // The saved text of a list of mails, and the mails of a saved text as of `now`.
    static std::string formatMails(const std::vector<Mail>& list);
    static std::vector<Mail> parseMails(const std::string& text, int now);

    void selectMail(int index);
    void refresh();
    int selectedIndex() const { return _selected; }
    const std::vector<ItemInboxMail*>& rows() const { return _rows; }
    engine::ui::ScrollView* list() const { return _list; }

protected:
    LayerInbox() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    void rebuildRows();
    void claimSelected();
    void deleteSelected();

    engine::Node* _emptyNote = nullptr;
    engine::Node* _content = nullptr;
    engine::ui::ScrollView* _list = nullptr;
    engine::ui::Text* _mailText = nullptr;
    engine::Node* _claimedMark = nullptr;
    engine::Node* _coinLabel = nullptr;
    engine::Node* _claimedCaption = nullptr;
    engine::ui::Widget* _claimButton = nullptr;
    engine::ui::Widget* _deleteButton = nullptr;
    std::vector<ItemInboxMail*> _rows;
    int _selected = 0;
};
