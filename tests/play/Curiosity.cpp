#include "play/Curiosity.h"

#include <QStringList>

namespace corvana {

namespace {

/// The rows of a list count as one control, but each tab leads somewhere else.
QString KindOf(const Control& control)
{
    QString kind = "/" + control.path;
    if (!control.Name().startsWith("tab"))
        kind.removeIf([](QChar letter) { return letter.isDigit(); });
    return kind;
}

double InterestOf(const Control& control)
{
    static const QHash<QString, double> interests{{"backdrop", 0.03}, {"help", 0.03}, {"close", 0.3}, {"next", 1000}};
    // A press that lands on a panel's own name has hit its frame.
    const bool isFrame = !control.path.contains('/') && !control.path.isEmpty() && control.path.front().isUpper();
    return isFrame ? 0.01 : interests.value(control.Name(), 1);
}

} // namespace

const Control& Curiosity::Choose(const std::vector<Control>& controls, std::mt19937& dice)
{
    QStringList kinds;
    std::ranges::transform(controls, std::back_inserter(kinds), KindOf);
    std::vector<double> weights;
    for (const QString& kind : kinds) {
        Discover(kind);
        const double promise = known_[kind].discoveries / known_[kind].uses;
        weights.push_back(InterestOf(controls[weights.size()]) * promise * promise / std::sqrt(kinds.count(kind)));
    }
    const int chosen = std::discrete_distribution(weights.begin(), weights.end())(dice);
    lastUsed_ = kinds[chosen];
    ++known_[lastUsed_].uses;
    return controls[chosen];
}

void Curiosity::Discover(const QString& kind)
{
    if (known_.contains(kind))
        return;
    known_[kind].foundBehind = lastUsed_;
    double credit = 0.5;
    for (QString door = lastUsed_; !door.isEmpty(); door = known_[door].foundBehind, credit *= 0.7)
        known_[door].discoveries += credit;
}

} // namespace corvana
