#pragma once

#include "base/Callback.h"
#include "base/Service.h"

#include <QObject>

namespace corvana {

/// Tops up the pool of an income card once a minute, for as long as the game runs.
class IncomePool : public QObject {
public:
    IncomePool();

    /// The pool has grown; the card listens while its panel is open.
    Callback<> onAdd;

private:
    virtual void Accrue() = 0;
};

/// Money for every minute of play.
class LogicExtraMoney : public IncomePool, public Service<LogicExtraMoney> {
public:
    static constexpr int PerLevel = 10;

private:
    void Accrue() override;
};

/// Meat for every minute of play.
class LogicExtraMeat : public IncomePool, public Service<LogicExtraMeat> {
public:
    static constexpr int PerLevel = 5;

private:
    void Accrue() override;
};

/// Rubies for every full day, the days away included.
class LogicRubbyMadness : public IncomePool, public Service<LogicRubbyMadness> {
public:
    static constexpr int PerLevel = 1;

private:
    void Accrue() override;
};

} // namespace corvana
