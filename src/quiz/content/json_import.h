#pragma once

#include "engine/core/component.h"
#include "quiz/content/question.h"

// Development aids that fill question banks from JSON text.
namespace Rungs {

namespace StringSerializationAPI {

/// Fills `target`, as whatever class it is, member by member. Throws `AssetError`.
void DeserializeOverride(std::string_view serializedState, Storable& target);
std::string Serialize(Storable& value);

}  // namespace StringSerializationAPI

/// Fills each bank of `hindiData` from the text at the same position, in the frame after `IsChange` is set.
class JsonCheck final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnFrame() override;

    bool IsChange = false;
    std::vector<Ref<TextAsset>> txtJson;
    std::vector<Ref<QuestionsData>> hindiData;
};

}  // namespace Rungs
