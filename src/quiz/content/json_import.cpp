/*
 * Fills stored objects from JSON text and writes them back as JSON, with a component that runs a
 * batch of such imports when its flag is set.
 */
#include "quiz/content/json_import.h"

#include "base/core/type_name.h"
#include "engine/stored/fields.h"

namespace Rungs {

void StringSerializationAPI::DeserializeOverride(std::string_view serializedState, Storable& target) {
    FillFromJson(target, serializedState, "the text of a " + TypeName(typeid(target)));
}

std::string StringSerializationAPI::Serialize(Storable& value) {
    return FieldsToJson(value);
}

void JsonCheck::Fields(FieldList& fields) {
    fields("IsChange", IsChange);
    fields("txtJson", txtJson);
    fields("hindiData", hindiData);
}

void JsonCheck::OnFrame() {
    // The flag is cleared before the work, so an import that throws is not repeated in each
    // following frame.
    if (!std::exchange(IsChange, false)) return;
    Log::Info(std::to_string(txtJson.size()));
    for (std::size_t i = 0; i < txtJson.size(); ++i) {
        Log::Info(txtJson[i]->Name());
        StringSerializationAPI::DeserializeOverride(txtJson[i]->Text(), *hindiData.at(i));
        Log::Info("ahihi");
    }
}

}  // namespace Rungs
