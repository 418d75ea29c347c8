#pragma once

#include <QString>

#include <array>

// A user read from a card and fingerprint terminal with everything the
// persons table keeps of it: card, password, name and templates (hex text,
// empty when the finger has none).
struct TerminalUserData
{
    qint64 enrolment = 0;
    QString name;
    QString password;
    quint64 card = 0;
    std::array<QString, 10> fingers;
    // Face terminals: a face is enrolled (they keep no fingers or passwords).
    bool face = false;
};
