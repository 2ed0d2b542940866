#pragma once

#include <QString>

#include <memory>
#include <typeindex>
#include <vector>

namespace corvana {

/// Owns everything that the platform layer remembers, so that a new one is a new run of the program.
/// Create it right after the application object and destroy it after the game.
class Platform {
public:
    /// Keeps the player's files under the XDG folders or, given a root, in its config/, data/ and cache/.
    explicit Platform(QString root = {});
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static bool Exists();
    static QString Root();

    /// This run's one T, made on first use and destroyed with the platform, the newest first.
    template <typename T>
    static T& State()
    {
        if (void* found = Find(typeid(T)))
            return *static_cast<T*>(found);
        auto made = std::make_shared<T>();
        Keep(typeid(T), made);
        return *made;
    }

private:
    struct Entry {
        std::type_index Type;
        std::shared_ptr<void> Object;
    };

    static void* Find(std::type_index type);
    static void Keep(std::type_index type, std::shared_ptr<void> object);

    QString root_;
    std::vector<Entry> states_;
};

} // namespace corvana
