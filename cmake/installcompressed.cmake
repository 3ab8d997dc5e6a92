# install_compressed(FILE DESTINATION): installs FILE, a file this build writes in the current
# binary folder, gzipped as Debian ships manual pages and changelogs; -n keeps the build's time
# out of the archive.
function(install_compressed file destination)
    get_filename_component(name ${file} NAME)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND gzip -9 -n -c ${file} > ${compressed}
        DEPENDS ${file}
        COMMENT "Compressing ${name}")
    add_custom_target(compress-${name} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${destination})
endfunction()
