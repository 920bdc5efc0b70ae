include(GNUInstallDirs)

install(TARGETS rungs DESTINATION bin)
# The game looks for ../share/fifteen-rungs from its own folder.
install(DIRECTORY assets DESTINATION share/fifteen-rungs)
install(FILES packaging/org.fifteenrungs.quiz.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES assets/Art/Brand/app_icon.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME org.fifteenrungs.quiz.svg)
