#include "reports/SampleDocument.h"

#include "common/VeskError.h"
#include "reports/output/PdfExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {
// The file's bytes without its creation time, which differs between writes.
QByteArray timeless(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(f.readAll());
    text.remove(QRegularExpression(QStringLiteral("/CreationDate \\(D:[^)]*\\)")));
    return text.toLatin1();
}
} // namespace

// Written while the pages are laid out on another thread, the PDF is the
// same file the finished document gives, for reports of one page and many.
TEST(PdfWhileGenerating, WritesTheSameFileAsTheFinishedDocument)
{
    QTemporaryDir dir;
    for (const int rows : {3, 40, 400}) {
        std::unique_ptr<ReportDocument> streamed;
        bool onAnotherThread = false;
        const QString streamedPdf = dir.filePath(QStringLiteral("akisli-%1.pdf").arg(rows));
        PdfExport::writeWhileGenerating(
            [&]() -> const ReportDocument & {
                onAnotherThread = QThread::currentThread() != QCoreApplication::instance()->thread();
                streamed = sampleDocument(rows);
                return *streamed;
            },
            streamedPdf);
        EXPECT_TRUE(onAnotherThread);

        const QString plainPdf = dir.filePath(QStringLiteral("tek-%1.pdf").arg(rows));
        PdfExport::write(*sampleDocument(rows), plainPdf);
        const QByteArray expected = timeless(plainPdf);
        ASSERT_TRUE(expected.startsWith("%PDF-"));
        EXPECT_EQ(timeless(streamedPdf), expected) << rows << " rows, " << streamed->pageCount() << " pages";
    }
}

// A generation that fails after some pages were already painted leaves the
// earlier file as it was and no scratch file; its error reaches the caller.
TEST(PdfWhileGenerating, AFailedGenerationWritesNothing)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rapor.pdf"));
    {
        QFile earlier(pdf);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("önceki");
    }
    std::unique_ptr<ReportDocument> half;
    try {
        PdfExport::writeWhileGenerating(
            [&]() -> const ReportDocument & {
                half = sampleDocument(400);
                throw VeskError(QStringLiteral("Sonuc tablosu okunamadı."));
            },
            pdf);
        FAIL() << "the failure was not passed on";
    } catch (const VeskError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sonuc tablosu okunamadı."));
    }
    ASSERT_GT(half->pageCount(), 10);
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("önceki"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("rapor.pdf")});
}
