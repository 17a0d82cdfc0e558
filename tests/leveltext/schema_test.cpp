// The JSON Schema shipped beside docs/level-json.md says what the code writes and reads: the same
// sections, the same fields with the same largest values, the same rooms for the lists.

#include "level_samples.h"
#include "leveltext/level_lists.h"
#include "leveltext/level_text_writer.h"
#include "leveltext/named_fields.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace {

using Json = nlohmann::json;

Json schema() {
    std::ifstream in(LEVEL_JSON_SCHEMA);
    return Json::parse(in);
}

std::set<std::string> namesIn(const Json& list) {
    return {list.begin(), list.end()};
}

std::set<std::string> keysOf(const Json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.insert(key);
    return keys;
}

// The schema's definition of a record: its required fields are those of the table plus `more`,
// each field's maximum that of its bit field.
void expectFields(const Json& definition, std::span<const dm::NamedField> fields,
                  std::set<std::string> more) {
    for (const dm::NamedField& named : fields) {
        more.insert(std::string(named.name));
        EXPECT_EQ(definition["properties"][std::string(named.name)]["maximum"], named.field.mask())
            << named.name;
    }
    EXPECT_EQ(namesIn(definition["required"]), more);
    EXPECT_EQ(definition["additionalProperties"], false);
}

TEST(LevelJsonSchema, NamesTheSectionsAndFieldsTheEditorWrites) {
    const Json root = schema();
    const Json written = Json::parse(dm::writeLevelText(*dm::test::smallLevelContent(), {}));
    EXPECT_EQ(namesIn(root["required"]), keysOf(written));
    EXPECT_EQ(keysOf(root["properties"]), keysOf(written));

    const Json& definitions = root["$defs"];
    expectFields(definitions["tile"], dm::kTileFields, {"OtherBits"});
    EXPECT_EQ(keysOf(written["tiles"][0][0]), keysOf(definitions["tile"]["properties"]));
    expectFields(definitions["staticObject"], dm::objectFieldsOf(dm::kMobileCount), {"Number"});
    expectFields(definitions["mobileObject"], dm::objectFieldsOf(0), {"Number", "OtherBytes"});
    for (const dm::ListLayout& layout : dm::kListLayouts) {
        const Json& list = root["properties"][std::string(layout.listName)];
        EXPECT_EQ(list["maxItems"], layout.room) << layout.listName;
        EXPECT_EQ(list["items"]["maximum"], layout.entry.mask()) << layout.listName;
        EXPECT_EQ(root["properties"][std::string(layout.counterName)]["maximum"],
                  layout.counter.mask());
    }
}

} // namespace
