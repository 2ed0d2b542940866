#pragma once

#include <QtGlobal>

namespace corvana {

/// Makes the one object of a scene-wide service reachable as `T::Instance`, for as long as it lives.
template <class T>
class Service {
public:
    static inline T* Instance = nullptr;

protected:
    // The rest of the object does not exist yet, which the sanitizer would take for a bad cast.
    __attribute__((no_sanitize("vptr"))) Service()
    {
        Q_ASSERT(!Instance);
        Instance = static_cast<T*>(this);
    }
    ~Service() { Instance = nullptr; }

private:
    Q_DISABLE_COPY_MOVE(Service)
};

} // namespace corvana
