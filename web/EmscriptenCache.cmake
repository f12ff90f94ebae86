# em++ keeps its system libraries in a cache folder. Debian ships them built, in a frozen cache
# under /usr/share that em++ may not write; a build must neither write there nor depend on
# being allowed to. So every em++ run here gets a cache folder of the build's own (EM_CACHE):
# when the system's cache holds the built libraries, ours refers to them (em++ then only reads
# them, as the frozen cache demands); otherwise em++ builds them into ours on first use.

# Sets `env_var` to the command prefix that runs a program with that environment.
function(ravo_prepare_emscripten_cache cache env_var)
  find_program(RAVO_EM_CONFIG em-config)
  set(system_cache "")
  if(RAVO_EM_CONFIG)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=EM_CACHE ${RAVO_EM_CONFIG} CACHE
                    OUTPUT_VARIABLE system_cache OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
      set(system_cache "")
    endif()
  endif()
  file(MAKE_DIRECTORY ${cache})
  if(system_cache AND EXISTS ${system_cache}/sysroot_install.stamp)
    file(CREATE_LINK ${system_cache}/sysroot ${cache}/sysroot SYMBOLIC)
    file(COPY_FILE ${system_cache}/sysroot_install.stamp ${cache}/sysroot_install.stamp)
  endif()
  set(env ${CMAKE_COMMAND} -E env EM_CACHE=${cache})
  # em++'s JavaScript optimiser needs acorn, which Debian keeps in /usr/share/nodejs; Debian's
  # node looks there by itself, other builds of node only with NODE_PATH.
  if(EXISTS /usr/share/nodejs)
    list(APPEND env NODE_PATH=/usr/share/nodejs)
  endif()
  set(${env_var} ${env} PARENT_SCOPE)
endfunction()
