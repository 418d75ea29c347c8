#pragma once

#include <QList>
#include <QString>

struct ProgramSettings;

// What a backup packs: the table files of the data folder (and the
// workstation's own table file), any memo files there, and the raw punch
// journal under "Depo/", each with the name it gets in the zip.
struct BackupFile
{
    QString path;      // absolute path on disk
    QString entryName; // name in the zip, with its folders
    bool isDatabase = false;
};

class BackupFileList
{
public:
    struct Folders
    {
        QString programFolder; // entry names are relative to it when inside
        QString dataFolder;
        QString rootFile;
        QString depoFolder;
    };
    static Folders foldersOf(const ProgramSettings &settings);

    // In zip order: "*.db" of the data folder (with subfolders) and the root
    // table file, "*.mb" of the data folder, "*.txt" of "Depo/".
    static QList<BackupFile> collect(const Folders &folders);

    // Files whose type is already compressed are stored as they are.
    static bool isCompressedType(const QString &fileName);
};
