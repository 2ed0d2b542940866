#include "social/emoticons/EmoticonManager.h"

#include <algorithm>

namespace corvana {

namespace {

/// An emoticon's number is its position here and among the pictures: only ever append.
constexpr const char* EmoticonNames[] = {
    "grin",     "laugh",      "wink",     "love",   "cool",   "starStruck", "party", "tongue",
    "thinking", "eyeRoll",    "sleeping", "scream", "crying", "angry",      "devil", "money",
    "thumbsUp", "thumbsDown", "clap",     "wave",   "strong", "heart",      "fire",  "confetti",
};

} // namespace

EmoticonManager::EmoticonManager()
{
    for (int id = 0; const char* name : EmoticonNames) {
        emoticons.push_back({id, name, "emoticons/" + QString::number(id)});
        ++id;
    }
}

QString EmoticonManager::ImageOf(int id) const
{
    const auto found = std::ranges::find(emoticons, id, &Emoticon::ID);
    return found == emoticons.end() ? "icons/emoji" : found->Image;
}

} // namespace corvana
