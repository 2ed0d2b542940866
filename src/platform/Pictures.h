#pragma once

#include "base/Callback.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QString>

namespace corvana {

/// Pictures by name ("icons/rubby"), and their file formats. For the main thread only.
class Pictures {
public:
    /// Loads the file, unless it was used lately. An unknown name gives a null image and raises OnMissing, unless it is
    /// empty.
    static QImage Get(const QString& name);
    /// Never raises OnMissing.
    static bool Exists(const QString& name);
    /// Whether Get() would find it, without loading it. Raises OnMissing as Get() does.
    static bool Require(const QString& name);
    /// Whether Get() would have to read a file so large that it takes several milliseconds.
    static bool IsSlow(const QString& name);
    /// Whether Get() would give it without reading a file.
    static bool IsAtHand(const QString& name);
    /// Reads the file as Get() does, on a worker thread; a name that is being read already is not read twice. Get()
    /// keeps the outcome as its own, once it is back on the main thread.
    static QFuture<QImage> GetLater(const QString& name);
    /// Keeps a picture made at run time and returns its name, which was never used before, so no view
    /// shows a stale copy. A null image gives an empty name.
    static QString Add(const QImage& image);
    /// Forgets a picture that Add() named.
    static void Remove(const QString& name);

    /// A JPEG, PNG or other common file; a null image when it is none, or absurdly large.
    static QImage Decode(const QByteArray& bytes);
    static QByteArray EncodeJpeg(const QImage& image, int quality = 75);
    /// Keeps the aspect and never enlarges.
    static QImage ScaleDown(const QImage& image, int largestSide);

    static Callback<QString>& OnMissing();
};

} // namespace corvana
