#pragma once
// One accessor per picture. A picture is read from its file at the first request and kept
// for the run; a read that fails returns a null pixmap and is tried again next time.

#include <QPixmap>
#include <QString>

namespace Pictures {

// The folder the pictures are read from: the executable's folder unless set. Setting it
// forgets every picture read so far.
QString Folder();
void SetFolder(const QString& folder);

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
