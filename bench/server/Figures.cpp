#include "Figures.h"

#include "base/Scrambler.h"
#include "platform/BuildSettings.h"

#include <QJsonDocument>
#include <QThread>
#include <QUrl>

#include <iostream>

namespace corvana::serverbench {

namespace {

/// A form of the game's own: multipart, with its boundary in quotes as the game sends it.
Call Multipart(const QByteArray& path, const QByteArray& fields, const QByteArray& boundary)
{
    return {.Method = "POST",
            .Path = path,
            .Form = fields + "--" + boundary + "--\r\n",
            .ContentType = "multipart/form-data; boundary=\"" + boundary + "\""};
}

QByteArray Field(const QByteArray& boundary, const QByteArray& name, const QByteArray& value)
{
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
}

QByteArray FileField(const QByteArray& boundary, const QByteArray& name, const QByteArray& file, const QByteArray& type,
                     const QByteArray& bytes)
{
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"; filename=\"" + file +
           "\"\r\nContent-Type: " + type + "\r\n\r\n" + bytes + "\r\n";
}

/// Bytes that do not compress, as those of a save's envelope or a photograph.
QByteArray Noise(qsizetype bytes)
{
    QByteArray noise(bytes, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>(i * 7919 >> 3);
    return noise;
}

const QByteArray Boundary = "boundary_.oOo._Corvana";
const QByteArray Player = "ANN0000000000001";

} // namespace

Call GameSave()
{
    return Multipart(SavePath,
                     Field(Boundary, "userID", Player) +
                         FileField(Boundary, "saveData", "save.bin", "application/octet-stream", Noise(51'200)),
                     Boundary);
}

Call ProfileCall(const QByteArray& path, const QJsonObject& record)
{
    const QString json = QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
    const QString data =
        corvana::Scrambler::ToBase64(corvana::Scrambler::Xor(json, corvana::BuildSettings::ScramblerKey));
    return {.Method = "POST", .Path = path, .Form = "data=" + QUrl::toPercentEncoding(data)};
}

Call FirstProfile(const QString& player, const QString& name)
{
    return ProfileCall("/v1/Setting/SetUser.php", {{"userID", player},
                                                   {"googleID", ""},
                                                   {"userName", name},
                                                   {"gender", 0},
                                                   {"flag", 0},
                                                   {"image", 0},
                                                   {"level", 0}});
}

Call BugReport(qsizetype pictureBytes)
{
    return Multipart(BugReportPath,
                     Field(Boundary, "userID", Player) + Field(Boundary, "message", "The dragon does not move.") +
                         FileField(Boundary, "image", "LordIcon.jpg", "image/jpeg", Noise(pictureBytes)),
                     Boundary);
}

QByteArray WithBody(const QByteArray& path, qsizetype length)
{
    return "POST " + path + " HTTP/1.1\r\nHost: localhost\r\nContent-Type: multipart/form-data; boundary=b\r\n" +
           "Content-Length: " + QByteArray::number(length) + "\r\n\r\n" + QByteArray(length, 'x');
}

qsizetype HeadBytes(const QByteArray& request)
{
    return request.indexOf("\r\n\r\n") + 4;
}

void Warn(const ServerProcess& server, const char* during)
{
    if (!server.IsRunning())
        std::cerr << "The server died during " << during << "." << std::endl;
}

void Tell(const Beside& calls, const char* what, const char* how)
{
    if (!calls.Failed)
        return;
    std::cerr << calls.Failed << " of " << calls.Ms.size() << " " << what << " " << how << " (";
    for (const char* comma = ""; const auto& [status, count] : calls.FailedWith) {
        std::cerr << comma << count << " " << (status ? "with " + std::to_string(status) : std::string("unanswered"));
        comma = ", ";
    }
    std::cerr << ")." << std::endl;
}

double Max(const std::vector<double>& ms)
{
    return ms.empty() ? 0 : *std::ranges::max_element(ms);
}

Watch::Watch(const ServerProcess& server)
    : server_(server), memoryBefore_(server.MemoryMb("VmRSS:")), peakMemory_(memoryBefore_)
{
    watching_ = std::thread([this] {
        for (int round = 0; running_; ++round) {
            peakMemory_ = std::max({peakMemory_.load(), server_.MemoryMb("VmRSS:"), server_.MemoryMb("VmHWM:")});
            // Counting thousands of descriptors takes a while, and they change more slowly.
            if (round % 10 == 0)
                peakDescriptors_ = std::max(peakDescriptors_.load(), server_.OpenDescriptors());
            QThread::msleep(10);
        }
    });
}

Watch::~Watch()
{
    running_ = false;
    watching_.join();
}

double GrowthMb(const ServerProcess& server, const std::function<void()>& sending)
{
    QThread::msleep(500);
    const Watch watch(server);
    sending();
    return watch.GrowthMb();
}

} // namespace corvana::serverbench
