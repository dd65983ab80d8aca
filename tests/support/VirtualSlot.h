#ifndef VIRTUALSLOT_H
#define VIRTUALSLOT_H

// Tests of classes whose owners call them through the vtable check the slot
// order of their virtual operations with this.

#include <QtGlobal>

#include <cstddef>
#include <cstring>

// The vtable slot of a virtual member function under the Itanium C++ ABI (GCC,
// Clang): its member pointer holds 1 + the slot's byte offset. -1 elsewhere.
template <typename F>
std::ptrdiff_t slotOf(F f)
{
#if defined(__GNUC__) && !defined(_MSC_VER)
    struct Raw
    {
        std::ptrdiff_t ptr;
        std::ptrdiff_t adj;
    } raw;
    static_assert(sizeof(F) == sizeof(Raw), "an Itanium member pointer");
    std::memcpy(&raw, &f, sizeof raw);
    return (raw.ptr - 1) / std::ptrdiff_t(sizeof(void*));
#else
    Q_UNUSED(f);
    return -1;
#endif
}

#endif // VIRTUALSLOT_H
