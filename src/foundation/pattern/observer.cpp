/*
 * Registers callbacks under topic names and calls them when a topic is notified. All three methods
 * fetch the list through `CreateListObserverForTopic`, so even removing from or notifying an
 * unknown topic leaves an empty entry behind.
 */
#include "foundation/pattern/observer.h"

namespace Rungs::KelpBase::Base::DesignPattern {

void Observer::AddObserver(const std::string& topicName, const CallBackObsever& callBackObsever) {
    auto& callbacks = CreateListObserverForTopic(topicName);
    if (!callbacks.Contains(callBackObsever)) callbacks.Add(callBackObsever);
}

void Observer::RemoveObserver(const std::string& topicName, const CallBackObsever& callBackObsever) {
    CreateListObserverForTopic(topicName).Remove(callBackObsever);
}

void Observer::Notify(const std::string& topicName, const ObserverParam& param) {
    CreateListObserverForTopic(topicName).ForEach([&](const CallBackObsever& callback) {
        // The `try` sits inside the loop, so a throw ends one callback and not the round.
        try {
            callback(param);
        } catch (...) {
            // Silence is part of this class's contract.
        }
    });
}

}  // namespace Rungs::KelpBase::Base::DesignPattern
