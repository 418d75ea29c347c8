#include "common/ErrorText.h"

#include "common/VeskError.h"

#include <new>

namespace ErrorText {

QString of(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const VeskError &e) {
        return e.message();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Bellek yetersiz; işlem yapılamadı. Açık pencerelerden bazılarını kapatıp yeniden deneyin.");
    } catch (const std::exception &e) {
        // Library texts are UTF-8 like ours.
        return QStringLiteral("İşlem beklenmeyen bir hatayla yarıda kaldı: %1").arg(QString::fromUtf8(e.what()));
    } catch (...) {
    }
    return QStringLiteral("İşlem bilinmeyen bir hatayla yarıda kaldı.");
}

} // namespace ErrorText
