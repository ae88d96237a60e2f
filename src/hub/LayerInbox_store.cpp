/*
 * Keeps the inbox's mails in one static list and mirrors it in the user defaults as a flat list of
 * integers, four to a mail. Adding, counting, reading and removing first load the saved text if
 * the list is empty. Adding and removing then write the whole list back and post the mail-changed
 * notice, so that listeners can refresh.
 */
#include "hub/LayerInbox.h"

#include <cstdint>
#include <string>

#include "common/GameClock.h"
#include "common/Utilities.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kMailsKey = "inbox_mails";
constexpr std::size_t kFieldsPerMail = 4;

// An empty list counts as not yet read, so an inbox that really holds no mail is read again at
// each call.
void loadIfEmpty()
{
    if (LayerInbox::mails.empty()) {
        LayerInbox::loadMails();
    }
}

} // namespace

std::vector<LayerInbox::Mail> LayerInbox::mails;

std::string LayerInbox::formatMails(const std::vector<Mail>& list)
{
    std::vector<int> fields;
    fields.reserve(list.size() * kFieldsPerMail);
    for (const Mail& mail : list) {
        // The order place, coins, claimed, time must match the indexes parseMails reads back, or
        // saved mails change meaning.
        fields.insert(fields.end(), {mail.place, mail.coins, mail.claimed ? 1 : 0, mail.time});
    }
    return joinIntList(fields);
}

std::vector<LayerInbox::Mail> LayerInbox::parseMails(const std::string& text, int now)
{
    std::vector<Mail> list;
    const std::vector<int> fields = parseIntList(text);
    // Fewer than four fields hold no mail; a trailing part of a mail is no mail either.
    if (fields.size() < kFieldsPerMail) {
        return list;
    }
    // Ten fields give mails at 0 and 4; at 8 the test 12 <= 10 fails and the last two fields are
    // dropped.
    for (std::size_t i = 0; i + kFieldsPerMail <= fields.size(); i += kFieldsPerMail) {
        Mail mail{fields[i], fields[i + 1], fields[i + 2] != 0, fields[i + 3]};
        // Widened to 64 bits because a time far below zero would overflow an int subtraction. Only
        // claimed mails expire; an unclaimed one stays at any age.
        const std::int64_t age = static_cast<std::int64_t>(now) - mail.time;
        if (mail.claimed && age > kClaimedKeptSeconds) {
            continue;
        }
        list.push_back(mail);
    }
    return list;
}

void LayerInbox::loadMails()
{
    mails = parseMails(engine::UserDefault::getInstance()->getStringForKey(kMailsKey, ""), gameClockSeconds());
}

void LayerInbox::saveMails()
{
    engine::UserDefault::getInstance()->setStringForKey(kMailsKey, formatMails(mails));
}

void LayerInbox::addMail(int place, int coins, int time)
{
    loadIfEmpty();
    mails.push_back({place, coins, false, time});
    saveMails();
    engine::NotificationCenter::getInstance()->postNotification(kMailChangedNotice);
}

int LayerInbox::mailCount()
{
    loadIfEmpty();
    int unclaimed = 0;
    for (const Mail& mail : mails) {
        unclaimed += mail.claimed ? 0 : 1;
    }
    return unclaimed;
}

LayerInbox::Mail LayerInbox::mailAt(int index)
{
    loadIfEmpty();
    if (index < 0 || static_cast<std::size_t>(index) >= mails.size()) {
        return {};
    }
    return mails[static_cast<std::size_t>(index)];
}

void LayerInbox::removeMail(int index)
{
    // Saved below in every case: an inbox not yet read would be saved empty over the mails.
    loadIfEmpty();
    if (index >= 0 && static_cast<std::size_t>(index) < mails.size()) {
        const Mail doomed = mails[static_cast<std::size_t>(index)];
        for (auto it = mails.begin(); it != mails.end(); ++it) {
            if (*it == doomed) {
                mails.erase(it);
                break;
            }
        }
    }
    saveMails();
    engine::NotificationCenter::getInstance()->postNotification(kMailChangedNotice);
}
