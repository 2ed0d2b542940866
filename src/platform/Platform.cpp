#include "platform/Platform.h"

#include <QtGlobal>

#include <malloc.h>

namespace corvana {
namespace {

constexpr int OwnMappingBytes = 128 * 1024;

Platform* currentPlatform = nullptr;

Platform& CurrentPlatform()
{
    if (!currentPlatform)
        qFatal("The platform layer was used while no Platform object exists.");
    return *currentPlatform;
}

} // namespace

Platform::Platform(QString root) : root_(std::move(root))
{
    if (currentPlatform)
        qFatal("There is a Platform object already.");
    currentPlatform = this;
    // Left to itself, malloc moves pictures into the heap, where their coming and going leaves tens of MB of holes.
    mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
}

Platform::~Platform()
{
    // A state's destructor may still ask for another, so each leaves the list before it dies.
    while (!states_.empty()) {
        const Entry last = std::move(states_.back());
        states_.pop_back();
    }
    currentPlatform = nullptr;
}

bool Platform::Exists()
{
    return currentPlatform != nullptr;
}

QString Platform::Root()
{
    return CurrentPlatform().root_;
}

void* Platform::Find(std::type_index type)
{
    for (const Entry& entry : CurrentPlatform().states_) {
        if (entry.Type == type)
            return entry.Object.get();
    }
    return nullptr;
}

void Platform::Keep(std::type_index type, std::shared_ptr<void> object)
{
    CurrentPlatform().states_.push_back({type, std::move(object)});
}

} // namespace corvana
