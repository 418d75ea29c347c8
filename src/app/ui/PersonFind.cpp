#include "app/ui/PersonFind.h"

#include "app/ui/TFrmAna.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "definitions/ui/TFrBul.h"

#include <QPointer>

namespace PersonFind {

std::function<void()> handler(TFrmAna &main, QWidget *owner, std::function<void(qint64 recordKey)> show)
{
    return [&main, window = QPointer<QWidget>(owner), show = std::move(show)] {
        if (!window)
            return;
        try {
            auto *dialog = window->findChild<TFrBul *>(QString(), Qt::FindDirectChildrenOnly);
            if (!dialog) {
                dialog = new TFrBul(main.database(), main.settings(), main.prompter(), window);
                QObject::connect(dialog, &TFrBul::printRequested, &main, &TFrmAna::printPersonList);
            }
            if (dialog->exec() == QDialog::Accepted && dialog->chosenKayitNo() > 0)
                show(dialog->chosenKayitNo());
        } catch (const VeskError &e) {
            main.prompter().error(QStringLiteral("Personel Arama"), e.message());
        }
    };
}

} // namespace PersonFind
