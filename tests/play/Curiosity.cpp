#include "play/Curiosity.h"

#include <QStringList>

namespace corvana {

namespace {

/// What is left of a control's appeal one click further away.
constexpr double Discount = 0.85;
constexpr double LearningRate = 0.5;
/// The higher, the more surely the most appealing control is taken.
constexpr double Greed = 10;

double InterestOf(const Control& control)
{
    static const QHash<QString, double> interests{{"backdrop", 0.2}, {"help", 0.3}, {"next", 30}, {"cell", 5}};
    // A press that lands on a panel's own name has hit its frame.
    const bool isFrame = control.Name().size() > 1 && control.Name().front().isUpper();
    return isFrame ? 0.3 : interests.value(control.Name(), 1);
}

} // namespace

const Control& Curiosity::Choose(const std::vector<Control>& controls, std::mt19937& dice)
{
    QStringList kinds;
    std::vector<double> weights;
    double best = 0;
    for (const Control& control : controls)
        kinds.append(KindOf(control));
    for (const QString& kind : kinds) {
        const Knowledge& knowledge = known_[kind];
        const double novelty = std::min(1.0, InterestOf(controls[weights.size()]) / (1 + knowledge.uses));
        const double appeal = std::max(novelty, Discount * knowledge.prospect);
        best = std::max(best, appeal);
        weights.push_back(std::pow(appeal, Greed) / kinds.count(kind));
    }
    known_[lastUsed_].prospect = std::lerp(known_[lastUsed_].prospect, best, LearningRate);

    const int chosen = std::discrete_distribution(weights.begin(), weights.end())(dice);
    lastUsed_ = kinds[chosen];
    ++known_[lastUsed_].uses;
    if (controls[chosen].Name().startsWith("tab"))
        lastTab_ = controls[chosen].Name();
    return controls[chosen];
}

/// The rows of a list count as one control, but each tab leads somewhere else, and so do its cells.
QString Curiosity::KindOf(const Control& control) const
{
    QString kind = "/" + control.path.section('-', 0, 0);
    if (!control.Name().startsWith("tab"))
        kind.removeIf([](QChar letter) { return letter.isDigit(); });
    return kind == "/OpenBackpackPanel/cell" ? kind + lastTab_ : kind;
}

} // namespace corvana
