#pragma once

#include "definitions/CredentialChange.h"
#include "definitions/ui/DefinitionsPage.h"

#include <array>

class QLineEdit;
class QPushButton;
struct ProgramSettings;

// "Güvenlik": changes the record-correction password, the log-in password
// and the log-in user name.
class SecurityPage : public DefinitionsPage
{
    Q_OBJECT
public:
    SecurityPage(Context context, ProgramSettings &settings, QWidget *parent = nullptr);

    RecordSource *recordSource() const override { return nullptr; }
    void entered() override;

    // Current, new and repeated value of one change.
    std::array<QLineEdit *, 3> edits(CredentialChange::Kind kind) const;
    QPushButton *changeButton(CredentialChange::Kind kind) const;
    void change(CredentialChange::Kind kind);

protected:
    void open() override {}

private:
    QWidget *changeGroup(CredentialChange::Kind kind, const QString &caption, bool password);

    ProgramSettings &m_settings;
    std::array<std::array<QLineEdit *, 3>, 3> m_edits{};
    std::array<QPushButton *, 3> m_buttons{};
};
