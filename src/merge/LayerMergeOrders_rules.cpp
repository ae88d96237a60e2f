#include "merge/LayerMergeOrders.h"

#include "engine/platform/UserDefault.h"

namespace {

constexpr const char* kOrdersKey = "merge_order_datas";
constexpr const char* kPeriodEndKey = "merge_order_end";

} // namespace

void LayerMergeOrders::reset()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kOrdersKey, "");
    store->setIntegerForKey(kPeriodEndKey, 0);
}
