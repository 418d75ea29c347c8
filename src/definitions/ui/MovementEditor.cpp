#include "definitions/ui/MovementEditor.h"

#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "definitions/MovementCorrection.h"
#include "definitions/TypedMoment.h"
#include "definitions/ui/PostKeyFilter.h"

#include <QKeyEvent>

namespace {
const QString MovementEditorCaption = QStringLiteral("Kayıt Düzeltme");

QString typedText(Moment m)
{
    return m.isEmpty() ? QString() : TurkishLocale::formatDate(m) + QLatin1Char(' ') + TurkishLocale::formatTime(m);
}
} // namespace

MovementEditor::MovementEditor(Database &db, const PeriodTableNames &names, Prompter &prompter, QWidget *parent)
    : QLineEdit(parent)
    , m_db(db)
    , m_names(names)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("EdtHareket"));
    setInputMask(QStringLiteral("99.99.9999 99:99;_"));
    setPlaceholderText(QStringLiteral("gg.aa.yyyy ss:dd"));
    setVisible(false);
    PostKeyFilter::install(this, [this] { post(PostKeyFilter::commandName()); });
}

void MovementEditor::startEdit(qint64 recordKey, Moment time)
{
    if (m_state != State::Browse && !post())
        return;
    m_key = recordKey;
    m_oldTime = time;
    setText(typedText(time));
    setState(State::Edit);
}

void MovementEditor::startInsert(qint64 recordKey, Moment suggestion)
{
    if (m_state != State::Browse && !post())
        return;
    m_key = recordKey;
    m_oldTime = Moment();
    // The date of the shown record is the likely one; the time is typed.
    setText(suggestion.isEmpty() ? QString() : TurkishLocale::formatDate(suggestion) + QStringLiteral(" __:__"));
    setState(State::Insert);
}

bool MovementEditor::post(const QString &command)
{
    if (m_state == State::Browse)
        return true;
    QString problem;
    const std::optional<Moment> typed = TypedMoment::read(text(), &problem);
    try {
        if (!typed)
            throw VeskError(problem);
        (command.isEmpty() ? MovementCorrection(m_db, m_names) : MovementCorrection(m_db, m_names, command))
            .post(m_key, m_oldTime, *typed);
    } catch (const VeskError &e) {
        m_prompter.error(MovementEditorCaption, e.message());
        setFocus();
        return false;
    }
    setState(State::Browse);
    Q_EMIT posted(*typed);
    return true;
}

void MovementEditor::cancel()
{
    setState(State::Browse);
}

void MovementEditor::setState(State state)
{
    m_state = state;
    setVisible(state != State::Browse);
    if (state != State::Browse) {
        setFocus();
        setCursorPosition(0);
    }
    Q_EMIT stateChanged();
}

void MovementEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        post();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
