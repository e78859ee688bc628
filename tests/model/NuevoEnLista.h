#pragma once
// Test helper: a new default object appended to an owning list.
#include "common/TIntegerList.h"

#include <memory>

template <typename T>
T& NuevoEn(TListaPropia<T>& l)
{
    auto p = std::make_unique<T>();
    T& r = *p;
    l.Add(std::move(p));
    return r;
}
