#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/collections/ordered_map.h"
#include "engine/stored/storable.h"

namespace Rungs::Brask::FsmSystem {

/// A named way out of a state. Its target is looked up by id each time it fires.
class Transition {
public:
    /// As a target: the transition has none, and behaves as if it were absent.
    static constexpr std::int64_t emptyId = -1;
    static constexpr std::int64_t undefinedId = 0;
    /// The trigger by which a state reports that it is done.
    static constexpr std::string_view finishedName = "finished";
    static constexpr std::string_view fn_id = "id", fn_originId = "originId", fn_targetId = "targetId",
                                      fn_name = "name";

    std::int64_t Id() const { return id; }
    std::int64_t OriginId() const { return originId; }
    std::int64_t TargetId() const { return targetId; }
    const std::string& Name() const { return name; }

    void Fields(FieldList& fields);

private:
    friend class FsmGraph;

    std::int64_t id = undefinedId;
    std::int64_t originId = emptyId;
    std::int64_t targetId = emptyId;
    std::string name;
};

using TransitionTable = OrderedMap<std::string, std::shared_ptr<Transition>>;

}  // namespace Rungs::Brask::FsmSystem
