# Puts the picture LOGO into the book SOURCE, in place of @logo@, and packs the book as OUTPUT.
execute_process(COMMAND base64 ${LOGO} OUTPUT_VARIABLE logo COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(book ${SOURCE} NAME)
configure_file(${SOURCE} ${book} @ONLY)
file(ARCHIVE_CREATE OUTPUT ${OUTPUT} PATHS ${book} FORMAT zip)
