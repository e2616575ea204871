# Runs at install time: the desktop entry in the installed folder names the start script and
# the icon by the folder they are installed in, whatever --prefix chose.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(FERROLENS_DESKTOP_EXEC "\"${prefix}/ferrolens\"")
set(FERROLENS_DESKTOP_ICON "${prefix}/ferrolens.svg")
configure_file("${FERROLENS_PACKAGING_SOURCE}/ferrolens.desktop.in" "${FERROLENS_PACKAGING_BINARY}/ferrolens.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE FILE FILES "${FERROLENS_PACKAGING_BINARY}/ferrolens.desktop")
