// Newsprint: the picture as ink on yellowed paper, with a fine halftone dot screen. The dots are
// laid in texture space so that they stay put on the picture when the sprite moves or scales.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;

const vec3 kPaper = vec3(0.93, 0.89, 0.78);
const vec3 kInk = vec3(0.16, 0.13, 0.11);
const float kDotsPerTexture = 90.0;

void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    float luminance = dot(texel.rgb, vec3(0.299, 0.587, 0.114));

    // Darker areas get larger ink dots: a dot covers the cell while its radius exceeds the
    // distance to the cell's centre.
    vec2 cell = fract(v_texCoord * kDotsPerTexture) - 0.5;
    float radius = sqrt(1.0 - luminance) * 0.62;
    float ink = 1.0 - smoothstep(radius - 0.08, radius + 0.08, length(cell));

    vec3 colour = mix(kPaper * luminance + kPaper * 0.15, kInk, ink * 0.85);
    gl_FragColor = vec4(colour * texel.a, texel.a) * v_fragmentColor;
}
