# The programs and their data go into a private directory; only a link to enginecalc goes on the path.
set(private_directory lib/enginecalc)

install(TARGETS ${programs} RUNTIME DESTINATION ${private_directory}/bin)
install(FILES ${PROGRAM_DIR}/help DESTINATION ${private_directory}/bin)
install(DIRECTORY ${SHARE_DIR}/ DESTINATION ${private_directory}/share)

file(CREATE_LINK ../${private_directory}/bin/enginecalc ${PROJECT_BINARY_DIR}/enginecalc.link SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/enginecalc.link DESTINATION bin RENAME enginecalc)
