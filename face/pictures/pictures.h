#pragma once
// The pictures, read from the program's data folder (Install::Paths). A read that fails
// gives no picture and is tried again at the next request.
//
// Two ways to draw from them:
// - one accessor per picture reads its file at the first request and returns the decoded
//   picture, kept and shared for the run (the tape's buttons hold theirs);
// - Source gives the picture, as the file holds it, to work off the GUI thread for a
//   drawer that keeps only what it draws from it (the face keeps its keyboard and frame
//   scaled to its size), and Lend keeps it at hand for the rest of a burst of sizes: the
//   full-size picture is released once none has been asked for for a second, and read
//   again when it is needed again.

#include <QImage>
#include <QPixmap>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Pictures {

// The folder the pictures are read from: the program's data folder unless set. Setting it
// forgets every picture read so far.
QString Folder();
void SetFolder(const QString& folder);

// Bumped whenever the pictures are forgotten; drawers keeping scaled copies compare it.
std::uint64_t Generation();

// For work off the GUI thread: what gives the named picture (as in picture_files.h) there,
// in the format its file holds (no conversion, which Qt spreads over many threads for a
// large picture). The lent or kept picture when there is one (lent for another second),
// else a read of its file, made where it is called, null when it cannot be read. Null
// (no function) when the name is none of ours.
std::function<QImage()> Source(std::string_view name);

// A picture read off the GUI thread is lent from here on, until none has been asked for
// for a second, unless the pictures were forgotten since (generation) or one is lent
// already.
void Lend(std::string_view name, const QImage& picture, std::uint64_t generation);

// The bytes of the full-size pictures lent out now.
std::size_t LentBytes();

QPixmap d00();
QPixmap d01();
QPixmap d02();
QPixmap d03();
QPixmap d04();
QPixmap d05();
QPixmap d06();
QPixmap d07();
QPixmap d08();
QPixmap d09();
QPixmap dminus();
QPixmap cE();
QPixmap ciu();
QPixmap cnu();
QPixmap cod();
QPixmap cP();
QPixmap crd();
QPixmap cru();
QPixmap cuu();
QPixmap cBlank();
QPixmap dpoint();
QPixmap dcoma();
QPixmap DspFrm();
QPixmap KxNxN();
QPixmap KxUxN();
QPixmap KxNxF();
QPixmap KxUxF();
QPixmap KxNxG();
QPixmap KxUxG();
QPixmap buBlack();
QPixmap buGreen();

}  // namespace Pictures
