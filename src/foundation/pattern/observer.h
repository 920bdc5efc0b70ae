#pragma once

#include <any>
#include <unordered_map>

#include "base/core/error.h"
#include "foundation/pattern/observer_param.h"
#include "foundation/pattern/singletons.h"

namespace Rungs::KelpBase::Base::DesignPattern {

using CallBackObsever = Callback<const ObserverParam&>;

/// Callbacks by topic: the forerunner of the event bus. It exists only where a scene holds one.
class Observer final : public PersistentSingleton<Observer> {
public:
    /// The topic's callbacks; an unknown topic is created empty.
    CallbackList<const ObserverParam&>& CreateListObserverForTopic(const std::string& topicName) {
        return dictObserver[topicName];
    }

    /// A callback that is already there is not added again.
    void AddObserver(const std::string& topicName, const CallBackObsever& callBackObsever);
    void RemoveObserver(const std::string& topicName, const CallBackObsever& callBackObsever);
    /// What a callback throws is dropped without a word, and the others still run.
    void Notify(const std::string& topicName, const ObserverParam& param);

    /// Always throws `NotImplementedError`.
    template <std::same_as<std::any> Any>
    void AddObserver(const Any& /*onChangeSound*/, const Any& /*onReplayMiniGame*/) {
        throw NotImplementedError("The method or operation is not implemented.");
    }

private:
    std::unordered_map<std::string, CallbackList<const ObserverParam&>> dictObserver;
};

}  // namespace Rungs::KelpBase::Base::DesignPattern
