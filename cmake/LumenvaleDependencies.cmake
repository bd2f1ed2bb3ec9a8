# Every outside library the project builds against, found once.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network SerialPort Test LinguistTools)
find_package(PkgConfig REQUIRED)
pkg_check_modules(HIDAPI REQUIRED IMPORTED_TARGET hidapi-libusb)
pkg_check_modules(LIBUSB REQUIRED IMPORTED_TARGET libusb-1.0)
pkg_check_modules(LCMS2 REQUIRED IMPORTED_TARGET lcms2)
pkg_check_modules(X11LIBS REQUIRED IMPORTED_TARGET x11 xrandr xxf86vm)
find_package(ZLIB REQUIRED)
