# Pictures are drawn as SVG and turned into PNG at build time; the PNG's pixel size is the SVG's
# own width and height, which the sprite manifest repeats so that sizes are known without images.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# parkplay_add_art(<target> <svg folder> <png folder>): one PNG per SVG (subfolders kept), all
# made by <target>.
function(parkplay_add_art target svg_dir png_dir)
    file(GLOB_RECURSE svgs CONFIGURE_DEPENDS RELATIVE ${svg_dir} ${svg_dir}/*.svg)
    set(pngs)
    foreach(svg IN LISTS svgs)
        string(REGEX REPLACE "\\.svg$" ".png" png ${svg})
        get_filename_component(out_dir ${png_dir}/${png} DIRECTORY)
        add_custom_command(
            OUTPUT ${png_dir}/${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
            COMMAND ${RSVG_CONVERT} -f png -o ${png_dir}/${png} ${svg_dir}/${svg}
            DEPENDS ${svg_dir}/${svg}
            COMMENT "Art ${svg}"
            VERBATIM)
        list(APPEND pngs ${png_dir}/${png})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${pngs})
endfunction()
