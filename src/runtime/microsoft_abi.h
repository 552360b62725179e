// Where Microsoft's compiler and ours disagree about members of the exported classes.
#pragma once

#include <memory>

/// A Microsoft-built caller expects a constructor to return its object; ours return nothing.
/// This defines `Construct<Class>`, which does, for microsoft_names.def to export in the constructor's place:
///
///     LUMORA_MICROSOFT_CONSTRUCTOR(CThing, (CThing * self, int camera), (self, camera))
#define LUMORA_MICROSOFT_CONSTRUCTOR(Class, parameters, arguments) \
    extern "C" Class* __thiscall Construct##Class parameters {     \
        return std::construct_at arguments;                        \
    }

/// The same for the copy constructor, as `Copy<Class>`.
#define LUMORA_MICROSOFT_COPY_CONSTRUCTOR(Class)                                \
    extern "C" Class* __thiscall Copy##Class(Class* self, const Class& other) { \
        return std::construct_at(self, other);                                  \
    }
