#pragma once

/// The timed boosts that an advert buys.
enum class TimerAdsType { AutoCreate, AutoMerge, ReduceMergeCreate, DoubleGold, SupplyBox, End };

inline constexpr int kTimerAdsCount = static_cast<int>(TimerAdsType::End);
