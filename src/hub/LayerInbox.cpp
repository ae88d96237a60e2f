#include "hub/LayerInbox.h"

#include <string>

#include "engine/platform/UserDefault.h"
#include "common/Utilities.h"

namespace {

constexpr const char* kMailsKey = "inbox_mails";
// Place, coins, claimed and time: a trailing incomplete mail is no mail.
constexpr std::size_t kFieldsPerMail = 4;

} // namespace

int LayerInbox::mailCount()
{
    const std::string saved = engine::UserDefault::getInstance()->getStringForKey(kMailsKey, "");
    if (saved.empty()) {
        return 0;
    }
    return static_cast<int>(splitString(saved, "*", false).size() / kFieldsPerMail);
}
