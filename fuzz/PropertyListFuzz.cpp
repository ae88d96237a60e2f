// libFuzzer target: the property-list reader (run with fuzz/plist.dict, its tags). It takes a list
// whole or not at all: a failed parse leaves nothing and says why.
#include "FuzzSupport.h"
#include "engine/platform/PropertyListReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fuzz_support;
    quietLog();
    engine::ValueMap values;
    std::string error;
    const bool parsed = engine::PropertyListReader::parse(reinterpret_cast<const char*>(data), size, values, error);
    require(parsed ? error.empty() : values.empty() && !error.empty());
    return 0;
}
