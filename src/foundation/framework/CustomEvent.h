/*
 * Gives one signal template several names; as aliases, `EventOneParam<int>` and `CustomEvent<int>`
 * are the same type.
 */
#pragma once

#include "engine/core/Signal.h"

// The game's names for typed events.

template <class... Args>
using CustomEvent = engine::Signal<Args...>;

template <class T>
using EventOneParam = engine::Signal<T>;

template <class T1, class T2>
using EventTwoParam = engine::Signal<T1, T2>;

template <class T1, class T2, class T3>
using EventThreeParam = engine::Signal<T1, T2, T3>;
