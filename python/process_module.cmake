# The chain functions of the module (process_module.cpp) run the process library itself: its
# sources, with those of the core, the texts and the file reading, once more as position-independent
# objects inside the extension, their symbols its own.
set(idcalc_python_process_sources "")
foreach(library idcalc_core idcalc_text idcalc_fileio idcalc_process)
  get_target_property(dir ${library} SOURCE_DIR)
  get_target_property(sources ${library} SOURCES)
  list(TRANSFORM sources PREPEND "${dir}/")
  list(APPEND idcalc_python_process_sources ${sources})
endforeach()
add_library(idcalc_python_process OBJECT ${idcalc_python_process_sources})
target_include_directories(idcalc_python_process PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_features(idcalc_python_process PRIVATE cxx_std_20)
target_link_libraries(idcalc_python_process PRIVATE idcalc_warnings)
set_target_properties(idcalc_python_process PROPERTIES POSITION_INDEPENDENT_CODE ON
                      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_sources(idcalc_python PRIVATE process_module.cpp $<TARGET_OBJECTS:idcalc_python_process>)
