#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class SimTerminal;
struct SimPunch;
struct SimUser;
struct ZkAttendance;
struct ZkUser;

// A simulated ZK terminal's data in the terminal's own formats: the bulk
// tables, the counts, the options, and the record widths of its model.
class ZkSimTables
{
public:
    // Record widths: colour screen (72-byte users, 40-byte records, 32-byte
    // punch events) or black-and-white (28-byte users, 16- or 8-byte records,
    // 12- or 10-byte punch events).
    enum class Format { Tft, Bw, BwOld };
    static std::optional<Format> formatFromName(const QString &name);

    explicit ZkSimTables(SimTerminal &terminal) : m_terminal(terminal) {}

    void setFormat(Format format) { m_format = format; }
    Format format() const { return m_format; }
    int userRecordSize() const;
    int attendanceRecordSize() const;
    int punchEventForm() const;

    // The value of a CMD_OPTIONS_RRQ option; null for an unknown one.
    QByteArray option(const QByteArray &name) const;
    // The CMD_GET_FREE_SIZES answer.
    QByteArray freeSizes() const;
    // A table as CMD_PREPARE_BUFFER names it (u32 size prefix included);
    // nothing for a table this terminal does not have.
    std::optional<QByteArray> table(quint16 innerCommand, quint32 parameter) const;

    ZkUser toZkUser(const SimUser &user) const;
    ZkAttendance toZkAttendance(const SimPunch &punch) const;
    QByteArray encodeText(const QString &text) const;
    QString decodeText(const QByteArray &bytes) const;

private:
    QByteArray usersTable() const;
    QByteArray attendanceTable() const;
    QByteArray templatesTable() const;

    SimTerminal &m_terminal;
    Format m_format = Format::Tft;
};
