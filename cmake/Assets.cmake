# Assembles what the programs read in <build>/assets.
set(ASSETS_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
set(outputs)

foreach(folder art animations languages pages stages)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ASSETS_SOURCE}/${folder}/*)
    # The listing changes when a file is removed, which the files that are left would not show.
    set(listing ${PROJECT_BINARY_DIR}/stamps/${folder}.list)
    set(stamp ${PROJECT_BINARY_DIR}/stamps/${folder}.copied)
    file(CONFIGURE OUTPUT ${listing} CONTENT "${files}")
    add_custom_command(OUTPUT ${stamp} DEPENDS ${files} ${listing}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${ASSETS_DIR}/${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${ASSETS_SOURCE}/${folder} ${ASSETS_DIR}/${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        COMMENT "Copying assets/${folder}")
    list(APPEND outputs ${stamp})
endforeach()

configure_file(${ASSETS_SOURCE}/settings.json ${ASSETS_DIR}/settings.json COPYONLY)

set(tables_dir ${ASSETS_DIR}/Reference/Data/Release)
file(MAKE_DIRECTORY ${tables_dir} ${ASSETS_DIR}/sound)

file(GLOB tables CONFIGURE_DEPENDS ${ASSETS_SOURCE}/tables/*.json)
foreach(table ${tables})
    cmake_path(GET table STEM name)
    add_custom_command(OUTPUT ${tables_dir}/Enc${name} DEPENDS pack-tables ${table} ${ASSETS_SOURCE}/settings.json
        COMMAND pack-tables ${ASSETS_SOURCE}/settings.json ${table} ${tables_dir}/Enc${name}
        COMMENT "Enciphering ${name}")
    list(APPEND outputs ${tables_dir}/Enc${name})
endforeach()

file(GLOB scores CONFIGURE_DEPENDS ${ASSETS_SOURCE}/sound/*.score)
foreach(score ${scores})
    cmake_path(GET score STEM name)
    add_custom_command(OUTPUT ${ASSETS_DIR}/sound/${name}.wav DEPENDS synth ${score}
        COMMAND synth ${score} ${ASSETS_DIR}/sound/${name}.wav
        COMMENT "Synthesising ${name}")
    list(APPEND outputs ${ASSETS_DIR}/sound/${name}.wav)
endforeach()

add_custom_target(assets ALL DEPENDS ${outputs})
