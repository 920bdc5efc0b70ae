#pragma once

#include "data/history/ue_history.h"
#include "data/money/money_di.h"

/// The streams of the data services in one place, for listening only.
namespace Rungs::GlobalStream {

namespace Money {
inline Brask::RxSystem::Observable<DataSystem::Money::MoneyTransactionData>& onTransaction() {
    return DataSystem::Money::MoneyDI::onTransaction();
}
}  // namespace Money

namespace UserEventHistory {
inline Brask::RxSystem::Observable<Brask::UserEventHistorySystem::OnUEHChangedData>& onChanged() {
    return Brask::UserEventHistorySystem::UEHistory::onChanged();
}
}  // namespace UserEventHistory

}  // namespace Rungs::GlobalStream
