#include "support/import_hook.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "support/imports.h"

namespace lumora::test {
namespace {

void* Exchange(void** slot, void* function) {
    DWORD protection;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    void* previous = std::exchange(*slot, function);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return previous;
}

}  // namespace

void ImportHook::Install(const char* name, void* replacement) {
    for (const Import& import : ImportsOf(m_module)) {
        if (import.function != name) continue;
        m_slot = import.slot;
        m_replacement = replacement;
        m_original = Exchange(m_slot, replacement);
        return;
    }
    throw std::logic_error(std::string(name) + " is not imported");
}

ImportHook::~ImportHook() {
    MEMORY_BASIC_INFORMATION memory = {};
    VirtualQuery(m_slot, &memory, sizeof memory);
    if (memory.AllocationBase == m_module && *m_slot == m_replacement) Exchange(m_slot, m_original);
}

}  // namespace lumora::test
